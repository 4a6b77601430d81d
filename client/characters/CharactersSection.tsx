import { batch, createMemo, createSignal, lazy, Match, onMount, Switch } from 'solid-js';
import { isSuccessReply } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { extendTable, type Homebrew, readHomebrew } from '../systems/homebrew';
import { fetchCharacters, fetchHomebrews } from './api';
import { CharacterListView } from './CharacterListView';
import { asCharacterList, type CharacterRecord } from './character';
import type { Provider } from './providers';
import { loadTables, missingTables, type SummaryTables } from './summaryTables';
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
  const [tables, setTables] = createSignal<SummaryTables>({});

  // A system's tables are fetched the first time one of its characters is to be listed, and
  // the list changes only once they are there, so no summary shows a bare key meanwhile.
  const withTablesOf = (list: readonly CharacterRecord[], change: () => void) => {
    const missing = missingTables(
      tables(),
      list.map((character) => character.provider),
    );
    if (missing.length === 0) {
      change();
      return;
    }
    void loadTables(missing).then((loaded) =>
      batch(() => {
        setTables((known) => ({ ...known, ...loaded }));
        change();
      }),
    );
  };

  // Loaded once per lifetime of the section, and kept up to date locally afterwards.
  onMount(async () => {
    const [list, brew] = await Promise.all([
      fetchCharacters(state.accessToken),
      fetchHomebrews(state.accessToken),
    ]);
    // A failed list keeps the loading indicator; a failed homebrew list only means no homebrew.
    const loaded = isSuccessReply(list) ? asCharacterList(list.characters) : undefined;
    if (!loaded) return;
    if (isSuccessReply(brew)) setHomebrew(readHomebrew(brew));
    withTablesOf(loaded, () => setCharacters(loaded));
  });

  const summaryContext = createMemo(() => ({
    locale: locale(),
    levelWord: t('charactersPage.level'),
    dnd2024Species: extendTable(tables().dnd2024?.species ?? {}, homebrew()?.dnd2024.races),
    tables: tables(),
  }));

  const created = (character: CharacterRecord) => {
    batch(() => {
      setChosenSystem(null);
      setView('characters');
    });
    // Put on top of the list as it stands then, should it have changed while the tables loaded.
    withTablesOf([character], () => setCharacters((list) => [character, ...(list ?? [])]));
  };

  return (
    <div class="list-section characters-section">
      <Switch>
        <Match when={view() === 'characters'}>
          <CharacterListView
            characters={characters()}
            setCharacters={(list) => withTablesOf(list, () => setCharacters(list))}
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
