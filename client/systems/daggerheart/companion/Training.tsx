import { For } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { BoxRow } from './BoxRow';
import { trainingOptions, useCompanionTexts } from './texts';

/** The training options with their boxes; the service checks how many may be marked. */
export function Training(props: {
  leveling: Readonly<Record<string, number>>;
  level: number;
  onChange: (option: string, value: number) => void;
}) {
  const { locale } = useLocalization();
  const texts = useCompanionTexts();
  return (
    <section class="dnd-block dh-companion-training" aria-label={texts().training}>
      <h2 class="dnd-block-title">{texts().training}</h2>
      <p class="dh-companion-available">{`${texts().availableTraining} - ${props.level - 1}`}</p>
      <div class="dh-companion-options">
        <For each={trainingOptions}>
          {(option) => {
            const name = () => localized(option.name, locale());
            return (
              <div class="dh-companion-option">
                <div class="dh-companion-option-head">
                  <span class="dh-companion-option-name">{name()}</span>
                  <BoxRow
                    count={option.boxes}
                    value={props.leveling[option.key] ?? 0}
                    label={name()}
                    onChange={(next) => props.onChange(option.key, next)}
                  />
                </div>
                <p class="dh-companion-option-text">{localized(option.description, locale())}</p>
              </div>
            );
          }}
        </For>
      </div>
    </section>
  );
}
