import { createSignal, For, Show } from 'solid-js';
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

  const tree = (node: TalentNode, depth: number) => (
    <div class="cosmere-talent" style={{ 'margin-left': `${Math.min(depth, 3) * 1.25}rem` }}>
      <Toggle label={node.title} checked={node.selected} onToggle={() => props.onToggle(node)} />
      <Show when={showDescription() && node.description}>
        <Markup html={node.description} class="cosmere-talent-description" />
      </Show>
      <For each={node.feats ?? []}>{(child) => tree(child, depth + 1)}</For>
    </div>
  );

  const group = (title: string, table: ReferenceTable, trees: Record<string, TalentNode>) => {
    const keys = () =>
      Object.keys(table).filter((key) => trees[key] !== undefined && (!onlyActive() || trees[key]?.selected));
    return (
      <>
        <h3>{title}</h3>
        <For each={keys()}>
          {(key) => (
            <Collapsible title={referenceName(table, key, locale()) ?? key}>
              {/* biome-ignore lint/style/noNonNullAssertion: keys() keeps only keys with a tree */}
              {tree(trees[key]!, 0)}
            </Collapsible>
          )}
        </For>
      </>
    );
  };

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
            {tree(root(), 0)}
          </Collapsible>
        )}
      </Show>
      {group(texts().heroicPaths, cosmereReference.paths, props.trees.heroic)}
      {group(texts().radiantPaths, cosmereReference.radiant_paths, props.trees.radiant)}
      {group(texts().surges, cosmereReference.surges, props.trees.surge)}
    </div>
  );
}
