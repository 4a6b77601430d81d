import { createSignal, For, Index, Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { Collapsible } from '../../../ui/Collapsible';
import { Markup } from '../../../ui/Markup';
import { Toggle } from '../../../ui/Toggle';
import type { ReferenceTable } from '../../reference';
import { referenceName } from '../../reference';
import type { TalentNode, TalentTrees } from '../api';
import { cosmereReference } from '../reference';
import { useCosmereTexts } from '../texts';

/** Giving a talent up is refused on the sheet while one of its direct children is held. */
export const hasSelectedChild = (node: TalentNode) => (node.feats ?? []).some((child) => child.selected);

interface TreeView {
  showDescription: boolean;
  onToggle: (node: TalentNode) => void;
}

// The trees come back as new objects after every take or give-up. Children are
// matched by position (the service's tree keeps its shape), so the same boxes stay
// on screen, keyboard focus stays where the player pressed, and the open paths stay open.
function TalentTree(props: TreeView & { node: TalentNode; depth: number }) {
  return (
    <div class="cosmere-talent" style={{ 'margin-left': `${Math.min(props.depth, 3) * 1.25}rem` }}>
      <Toggle
        label={props.node.title}
        checked={props.node.selected}
        onToggle={() => props.onToggle(props.node)}
      />
      <Show when={props.showDescription && props.node.description}>
        <Markup html={props.node.description} class="cosmere-talent-description" />
      </Show>
      <Index each={props.node.feats ?? []}>
        {(child) => (
          <TalentTree
            node={child()}
            depth={props.depth + 1}
            showDescription={props.showDescription}
            onToggle={props.onToggle}
          />
        )}
      </Index>
    </div>
  );
}

function TalentGroup(
  props: TreeView & {
    title: string;
    table: ReferenceTable;
    trees: Record<string, TalentNode>;
    onlyActive: boolean;
  },
) {
  const { locale } = useLocalization();
  const keys = () =>
    Object.keys(props.table).filter(
      (key) => props.trees[key] !== undefined && (!props.onlyActive || props.trees[key]?.selected),
    );
  return (
    <>
      <h3>{props.title}</h3>
      <For each={keys()}>
        {(key) => (
          <Show when={props.trees[key]}>
            {(root) => (
              <Collapsible title={referenceName(props.table, key, locale()) ?? key}>
                <TalentTree
                  node={root()}
                  depth={0}
                  showDescription={props.showDescription}
                  onToggle={props.onToggle}
                />
              </Collapsible>
            )}
          </Show>
        )}
      </For>
    </>
  );
}

export function Talents(props: {
  trees: TalentTrees;
  selectedCount: number;
  talentPoints: number;
  ancestry: string;
  onToggle: (node: TalentNode) => void;
}) {
  const texts = useCosmereTexts();
  const { locale } = useLocalization();
  const [showDescription, setShowDescription] = createSignal(false);
  const [onlyActive, setOnlyActive] = createSignal(true);
  const groups = () =>
    [
      { title: texts().heroicPaths, table: cosmereReference.paths, trees: props.trees.heroic },
      { title: texts().radiantPaths, table: cosmereReference.radiant_paths, trees: props.trees.radiant },
      { title: texts().surges, table: cosmereReference.surges, trees: props.trees.surge },
    ] as const;

  return (
    <div class="cosmere-talents">
      <div class="cosmere-talents-head">
        <h2 class="dnd-block-title">{texts().talents}</h2>
        <span>
          {texts().talentPoints} - {props.selectedCount}/{props.talentPoints}
        </span>
      </div>
      <Toggle
        label={texts().showDescription}
        checked={showDescription()}
        onToggle={() => setShowDescription(!showDescription())}
      />
      <Toggle
        label={texts().showActive}
        checked={onlyActive()}
        onToggle={() => setOnlyActive(!onlyActive())}
      />
      <Show when={props.trees.ancestry[props.ancestry]}>
        {(root) => (
          <Collapsible
            title={referenceName(cosmereReference.ancestries, props.ancestry, locale()) ?? props.ancestry}
          >
            <TalentTree
              node={root()}
              depth={0}
              showDescription={showDescription()}
              onToggle={props.onToggle}
            />
          </Collapsible>
        )}
      </Show>
      <Index each={groups()}>
        {(group) => (
          <TalentGroup
            title={group().title}
            table={group().table}
            trees={group().trees}
            onlyActive={onlyActive()}
            showDescription={showDescription()}
            onToggle={props.onToggle}
          />
        )}
      </Index>
    </div>
  );
}
