import { Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { type LocalizedText, localized } from '../../../i18n/localized';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Markup } from '../../../ui/Markup';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { isObject, textOf } from '../record';
import { useCosmereTexts } from '../texts';

/** A form's text: the service keeps them in every language; a plain text is shown as it is. */
function formText(value: unknown, locale: string): string {
  if (typeof value === 'string') return value;
  if (isObject(value) && typeof value.en === 'string') return localized(value as LocalizedText, locale);
  return '';
}

export function SingerFormBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const { locale } = useLocalization();
  const { renderNotice } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const forms = () => (isObject(props.character.singer_forms) ? props.character.singer_forms : {});
  const names = () =>
    Object.fromEntries(
      Object.entries(forms()).map(([key, form]) => [
        key,
        isObject(form) ? formText(form.name, locale()) : key,
      ]),
    );
  const selected = () => textOf(props.character.singer_form);
  const description = () => {
    const form = forms()[selected()];
    return isObject(form) ? formText(form.description, locale()) : '';
  };

  const choose = async (key: string | null) => {
    if (key === null || key === selected()) return;
    const reply = await update({ singer_form: key }, { alert: true });
    const record = replyCharacter(reply);
    if (!record) return;
    props.onReplaceCharacter(record);
    renderNotice(texts().characterUpdated);
  };

  return (
    <section class="dnd-block cosmere-singer-form" aria-label={texts().singerForm}>
      <h2 class="dnd-block-title">{texts().singerForm}</h2>
      <Select label={texts().singerForm} items={names()} selectedValue={selected()} onSelect={choose} />
      <Show when={description()}>
        <Markup html={description()} />
      </Show>
    </section>
  );
}
