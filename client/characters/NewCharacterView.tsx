import { type Component, lazy, Show, Suspense } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { useLocalization } from '../i18n/Localization';
import type { Homebrew } from '../systems/homebrew';
import { Button } from '../ui/Button';
import { LoadingIndicator } from '../ui/LoadingIndicator';
import { PageHeader } from '../ui/PageHeader';
import { Select } from '../ui/Select';
import type { CharacterRecord } from './character';
import type { CreationFormProps } from './creation/form';
import { type Provider, platformNames } from './providers';

// One chunk per system: a form and its reference tables load when that system is chosen.
const forms: Readonly<Record<Provider, Component<CreationFormProps>>> = {
  dnd5: lazy(() => import('./creation/Dnd5Form')),
  dnd2024: lazy(() => import('./creation/Dnd2024Form')),
  pathfinder2: lazy(() => import('./creation/Pathfinder2Form')),
  daggerheart: lazy(() => import('./creation/DaggerheartForm')),
  dc20: lazy(() => import('./creation/Dc20Form')),
  fate: lazy(() => import('./creation/FateForm')),
  cosmere: lazy(() => import('./creation/CosmereForm')),
  fallout: lazy(() => import('./creation/FalloutForm')),
  cthulhu7: lazy(() => import('./creation/Cthulhu7Form')),
};

export interface NewCharacterViewProps {
  chosenSystem: Provider | null;
  onChooseSystem: (provider: Provider | null) => void;
  homebrew: Homebrew | undefined;
  onBack: () => void;
  onCreated: (character: CharacterRecord) => void;
}

export default function NewCharacterView(props: NewCharacterViewProps) {
  const { t } = useLocalization();
  return (
    <div class="new-character">
      <PageHeader title={t('newCharacterPage.title')} />
      <div class="new-character-body">
        <Select
          label={t('newCharacterPage.platform')}
          items={platformNames}
          selectedValue={props.chosenSystem}
          showAll
          onSelect={(key) => props.onChooseSystem(key as Provider | null)}
        />
        <Show
          when={props.chosenSystem}
          keyed
          fallback={
            <div class="creation-buttons">
              <Button variant="outlined" onClick={() => props.onBack()}>
                {t('back')}
              </Button>
            </div>
          }
        >
          {(provider) => (
            <Suspense fallback={<LoadingIndicator />}>
              <Dynamic
                component={forms[provider]}
                provider={provider}
                homebrew={props.homebrew}
                onBack={props.onBack}
                onCreated={props.onCreated}
              />
            </Suspense>
          )}
        </Show>
      </div>
    </div>
  );
}
