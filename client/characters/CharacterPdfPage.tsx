import { createEffect, createSignal, For, on, onCleanup, Show, untrack } from 'solid-js';
import { serviceDownload } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import type { PageProps } from '../layout/pages';
import { Button, IconButton } from '../ui/Button';
import { copyToClipboard } from '../ui/clipboard';
import { BackIcon } from '../ui/icons';
import { useNotices } from '../ui/Notices';
import { PageHeader } from '../ui/PageHeader';
import { renderPdf } from './pdfRenderer';
import { characterPdfLink, characterPdfPath } from './shareLinks';
import './characters.css';

const texts: ComponentTexts<'maximize' | 'minimize' | 'download' | 'sharePdf' | 'back' | 'copied' | 'title'> =
  {
    en: {
      maximize: 'Maximize',
      minimize: 'Minimize',
      download: 'Download',
      sharePdf: 'Share PDF link',
      back: 'Close',
      copied: 'Copied, you can share copied value',
      title: 'Character sheet',
    },
    ru: {
      maximize: 'Развернуть',
      minimize: 'Свернуть',
      download: 'Скачать',
      sharePdf: 'Поделиться ссылкой на PDF',
      back: 'Закрыть',
      copied: 'Скопировано, можете поделиться скопированным',
      title: 'Лист персонажа',
    },
    es: {
      maximize: 'Maximizar',
      minimize: 'Minimizar',
      download: 'Descargar',
      sharePdf: 'Compartir enlace PDF',
      back: 'Cerrar',
      copied: 'Copiado, puedes compartir el valor copiado',
      title: 'Hoja de personaje',
    },
  };

/** The character's sheet as the service prints it, drawn page by page. */
export default function CharacterPdfPage(props: PageProps) {
  const { state, changeUserInfo, navigate } = useSession();
  const { t, locale } = useLocalization();
  const notices = useNotices();
  const own = () => localized(texts, locale());
  const [address, setAddress] = createSignal<string>();
  const [pages, setPages] = createSignal<HTMLCanvasElement[]>([]);
  let shownId: string | undefined;

  const release = () => {
    const previous = address();
    if (previous) URL.revokeObjectURL(previous);
    setAddress(undefined);
    setPages([]);
  };

  const show = async (id: string) => {
    release();
    const result = await serviceDownload(characterPdfPath(untrack(locale), id));
    if (typeof result !== 'string') {
      console.error('The character sheet PDF could not be downloaded:', result.errors_list);
      return;
    }
    if (shownId !== id) {
      URL.revokeObjectURL(result);
      return;
    }
    setAddress(result);
    try {
      const drawn = await renderPdf(result, () => shownId === id);
      if (shownId === id) setPages(drawn);
    } catch (error) {
      console.error('The character sheet PDF could not be drawn:', error);
    }
  };

  createEffect(
    on(
      () => props.params.id,
      (id) => {
        if (id === undefined || String(id) === shownId) return;
        shownId = String(id);
        void show(shownId);
      },
    ),
  );
  onCleanup(() => {
    shownId = undefined;
    release();
  });

  const hidden = () => state.showNavigation === 'hide';

  const share = async () => {
    const id = props.params.id;
    if (id === undefined) return;
    if (await copyToClipboard(characterPdfLink(state.rootHost, locale(), id)))
      notices.renderNotice(own().copied);
  };

  return (
    <div class="character-pdf-page">
      <Show when={props.onBack}>
        {(back) => (
          <PageHeader
            title={own().title}
            left={<IconButton icon={<BackIcon />} label={t('back')} onClick={back()} />}
          />
        )}
      </Show>
      <div class="pdf-toolbar">
        <Button
          variant="outlined"
          size="small"
          onClick={() => changeUserInfo({ showNavigation: hidden() ? 'show' : 'hide' })}
        >
          {hidden() ? own().minimize : own().maximize}
        </Button>
        <a
          class="button button-outlined button-small"
          classList={{ disabled: !address() }}
          href={address() ?? undefined}
          download="characterSheet.pdf"
          aria-disabled={!address() || undefined}
        >
          {own().download}
        </a>
        <Button variant="outlined" size="small" onClick={share}>
          {own().sharePdf}
        </Button>
        <Show when={hidden()}>
          <Button variant="outlined" size="small" onClick={() => navigate(null, {})}>
            {own().back}
          </Button>
        </Show>
      </div>
      <div class="pdf-pages">
        <For each={pages()}>
          {(canvas, index) => (
            <>
              <Show when={index() > 0}>
                <hr class="pdf-splitter" />
              </Show>
              {canvas}
            </>
          )}
        </For>
      </div>
    </div>
  );
}
