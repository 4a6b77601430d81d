import { createSignal, Match, Switch } from 'solid-js';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { Button } from '../../ui/Button';
import { Select } from '../../ui/Select';
import { TextArea } from '../../ui/TextArea';
import type { FeaturesPanelProps } from './FeaturesPanel';
import { featureOptions } from './optionLists';
import type { Feature } from './types';

const keyList = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string') : [];

/** What a feature asks the player for: a text, one option or several. */
export function FeatureControl(props: {
  feature: Feature;
  panel: FeaturesPanelProps;
  value: unknown;
  onValue: (value: unknown) => void;
  onSend: (change: Readonly<Record<string, unknown>>) => Promise<void>;
}) {
  const { state } = useSession();
  const { locale, t } = useLocalization();
  const namesLocale = () => systemLocale(locale(), state.providerLocales, props.panel.character.provider);
  const options = () =>
    featureOptions(props.feature, namesLocale(), props.panel.optionLists, props.panel.config);
  const listed = () => !!props.feature.options || !!props.feature.info?.options_list;
  const kind = () => props.feature.kind;
  const [text, setText] = createSignal(typeof props.value === 'string' ? props.value : '');

  return (
    <Switch>
      <Match when={kind() === 'text'}>
        <div class="block-form">
          <TextArea
            rows={5}
            value={text()}
            onChange={(value) => {
              setText(value);
              props.onValue(value);
            }}
          />
          <div class="block-actions">
            <Button size="small" busy onClick={() => props.onSend({ value: text() })}>
              {t('save')}
            </Button>
          </div>
        </div>
      </Match>
      <Match when={(kind() === 'static_list' || kind() === 'one_from_list') && listed()}>
        <Select
          withEmpty
          items={options()}
          selectedValue={typeof props.value === 'string' ? props.value : null}
          onSelect={(key) => {
            props.onValue(key);
            void props.onSend({ value: key });
          }}
        />
      </Match>
      <Match when={kind() === 'many_from_list' && listed()}>
        <Select
          multi
          items={options()}
          selectedValues={keyList(props.value)}
          onSelect={(key) => {
            if (key === null) return;
            const current = keyList(props.value);
            const next = current.includes(key) ? current.filter((entry) => entry !== key) : [...current, key];
            props.onValue(next);
            void props.onSend({ value: next });
          }}
        />
      </Match>
    </Switch>
  );
}
