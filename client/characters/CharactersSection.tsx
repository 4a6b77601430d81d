import { batch, createMemo, createSignal, lazy, Match, onMount, Switch } from 'solid-js';
import { isSuccessReply } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { dnd2024Reference } from '../systems/dnd/reference';
import { extendTable, type Homebrew, readHomebrew } from '../systems/homebrew';
import { fetchCharacters, fetchHomebrews } from './api';
import { CharacterListView } from './CharacterListView';
import { asCharacterList, type CharacterRecord } from './character';
import type { Provider } from './providers';
import './characters.css';

// The creation screen and its forms are only needed once the user asks for a new character.
const NewCharacterView = lazy(() => import('./NewCharacterView'));

/** The characters section of the navigation panel: the list, and the new-character screen. */
export default function CharactersSection() {
  const { state } = useSession();
  const { t, locale } = useLocalization();
  const [view, setView] = createSignal<'characters' | 'newCharacter'>('characters');
  const [characters, setCharacters] = createSignal<CharacterRecord[]>();
  const [homebrew, setHomebrew] = createSignal<Homebrew>();
  const [chosenSystem, setChosenSystem] = createSignal<Provider | null>(null);

  // Loaded once per lifetime of the section, and kept up to date locally afterwards.
  onMount(async () => {
    const [list, brew] = await Promise.all([
      fetchCharacters(state.accessToken),
      fetchHomebrews(state.accessToken),
    ]);
    // A failed list keeps the loading indicator; a failed homebrew list only means no homebrew.
    const loaded = isSuccessReply(list) ? asCharacterList(list.characters) : undefined;
    if (!loaded) return;
    batch(() => {
      if (isSuccessReply(brew)) setHomebrew(readHomebrew(brew));
      setCharacters(loaded);
    });
  });

  const summaryContext = createMemo(() => ({
    locale: locale(),
    levelWord: t('charactersPage.level'),
    dnd2024Species: extendTable(dnd2024Reference.species, homebrew()?.dnd2024.races),
  }));

  const created = (character: CharacterRecord) => {
    batch(() => {
      setCharacters([character, ...(characters() ?? [])]);
      setChosenSystem(null);
      setView('characters');
    });
  };

  return (
    <div class="characters-section">
      <Switch>
        <Match when={view() === 'characters'}>
          <CharacterListView
            characters={characters()}
            setCharacters={setCharacters}
            summaryContext={summaryContext()}
            onNew={() => setView('newCharacter')}
          />
        </Match>
        <Match when={view() === 'newCharacter'}>
          <NewCharacterView
            chosenSystem={chosenSystem()}
            onChooseSystem={setChosenSystem}
            homebrew={homebrew()}
            onBack={() => setView('characters')}
            onCreated={created}
          />
        </Match>
      </Switch>
    </div>
  );
}
