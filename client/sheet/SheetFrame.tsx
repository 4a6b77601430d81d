import { createEffect, createMemo, createSignal, For, type JSX, on, Show } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { TabStrip } from '../layout/TabStrip';
import { BlockBoundary } from '../ui/BlockBoundary';
import { GuideBlock } from './GuideBlock';
import { currentGuideStep } from './guideStep';
import { SheetLayout } from './SheetLayout';
import type { BlockDefinition, GuideStep, SheetDefinition, SheetProps, SheetView } from './types';
import './sheet.css';

export interface SheetFrameProps<Dice> extends SheetProps {
  definition: SheetDefinition<Dice>;
  /** The roll openers the sheet's blocks receive. */
  dice: Dice;
  /** The sheet's roll panel, placed below the layout. */
  panel?: JSX.Element;
}

/**
 * A system's sheet from its declaration: the two tab strips with their own active tabs, the
 * blocks of each tab inside their Error boundary and Guide block, and the roll panel.
 */
export function SheetFrame<Dice>(props: SheetFrameProps<Dice>) {
  const definition = () => props.definition;
  const tabs = () => definition().tabs(props.character);
  const mobileTabs = () => [definition().mainTab, ...tabs()];

  // A sheet reopened in the middle of its guide starts on the tab the current step is about.
  const guidedTab = (list: readonly string[]) => {
    const step = currentGuideStep(props.character);
    const marked = step === null ? undefined : definition().markedTabs?.[String(step)];
    return marked !== undefined && list.includes(marked) ? marked : undefined;
  };
  const [mobileTab, setMobileTab] = createSignal(guidedTab(mobileTabs()) ?? definition().mainTab);
  const [rightTab, setRightTab] = createSignal(guidedTab(tabs()) ?? definition().rightTab);

  // Merges and reloads bring new record objects; only another character's id starts the tabs over.
  const characterId = createMemo(() => String(props.character.id));
  createEffect(
    on(
      characterId,
      () => {
        setMobileTab(guidedTab(mobileTabs()) ?? definition().mainTab);
        setRightTab(guidedTab(tabs()) ?? definition().rightTab);
      },
      { defer: true },
    ),
  );

  // A tab can leave the list (a companion given up): its strip then shows the default tab.
  const activeMobile = () => (mobileTabs().includes(mobileTab()) ? mobileTab() : definition().mainTab);
  const activeRight = () => (tabs().includes(rightTab()) ? rightTab() : (tabs()[0] ?? definition().rightTab));

  const openTab = (tab: string) => {
    setMobileTab(tab);
    if (tab !== definition().mainTab) setRightTab(tab);
  };

  const strip = (list: () => string[], active: () => string, setActive: (tab: string) => void) => (
    <TabStrip
      id="character-navigation"
      tabsList={list()}
      activeTab={active()}
      setActiveTab={setActive}
      currentGuideStep={currentGuideStep(props.character)}
      markedTabs={definition().markedTabs}
    />
  );

  return (
    <div class="sheet">
      <SheetLayout
        mobileView={
          <>
            {strip(mobileTabs, activeMobile, setMobileTab)}
            <TabContent {...props} tab={activeMobile()} view="mobile" openTab={openTab} />
          </>
        }
        leftView={<TabContent {...props} tab={definition().mainTab} view="left" openTab={openTab} />}
        rightView={
          <>
            {strip(tabs, activeRight, setRightTab)}
            <TabContent {...props} tab={activeRight()} view="right" openTab={openTab} />
          </>
        }
      />
      {props.panel}
    </div>
  );
}

function TabContent<Dice>(
  props: SheetFrameProps<Dice> & { tab: string; view: SheetView; openTab: (tab: string) => void },
) {
  const { locale } = useLocalization();
  const help = (guide: GuideStep | undefined) => (guide ? localized(guide.help, locale()) : undefined);
  const tab = () => props.definition.content[props.tab];
  const blocks = () =>
    (tab()?.blocks ?? []).filter((block) => block.when?.(props.character, props.view) ?? true);
  const next = (guide: GuideStep | undefined) => {
    const target = guide?.nextTab;
    return target === undefined ? undefined : () => props.openTab(target);
  };

  return (
    <div class="sheet-tab" data-tab={props.tab}>
      <Show when={tab()?.guide}>
        {(guide) => (
          <GuideBlock
            character={props.character}
            guideStep={guide().step}
            helpMessage={help(guide())}
            finishGuideStep={guide().finish}
            onReloadCharacter={props.onReloadCharacter}
            onNextClick={next(guide())}
          />
        )}
      </Show>
      <For each={blocks()}>
        {(block: BlockDefinition<Dice>) => (
          <BlockBoundary payload={{ character_id: props.character.id, key: block.key }}>
            <GuideBlock
              character={props.character}
              guideStep={block.guide?.step ?? tab()?.guide?.step}
              helpMessage={help(block.guide)}
              finishGuideStep={block.guide?.finish}
              onReloadCharacter={props.onReloadCharacter}
              onNextClick={next(block.guide)}
            >
              <Dynamic
                component={block.component}
                character={props.character}
                onReplaceCharacter={props.onReplaceCharacter}
                onReloadCharacter={props.onReloadCharacter}
                dice={props.dice}
                view={props.view}
              />
            </GuideBlock>
          </BlockBoundary>
        )}
      </For>
    </div>
  );
}
