import { type JSX, Show } from 'solid-js';
import { TabStrip } from '../../layout/TabStrip';
import { LoadingIndicator } from '../LoadingIndicator';
import { PageHeader } from '../PageHeader';
import { AddButton } from './ListControls';
import './list.css';

export interface ListFrameProps {
  /** Prefix of the view's own class: "characters", "campaigns". */
  kind: string;
  title: string;
  /** The filter strip: its element id, its keys ("allFilter" first), the active key. */
  filterId: string;
  filterKeys: readonly string[];
  filter: string;
  setFilter: (key: string) => void;
  filterLabel: string;
  /** The list has arrived; until then the loading indicator stands in for it. */
  loaded: boolean;
  addLabel: string;
  onAdd: () => void;
  /** The confirmation dialog of the list's actions. */
  dialog?: JSX.Element;
  /** The entries and what follows them (the find row). */
  children: JSX.Element;
}

/** A list of the navigation panel: header, filter tabs, the entries once loaded and the add button. */
export function ListFrame(props: ListFrameProps) {
  return (
    <div class={`list-view ${props.kind}-list-view`}>
      <PageHeader title={props.title} />
      <TabStrip
        id={props.filterId}
        tabsList={props.filterKeys}
        activeTab={props.filter}
        setActiveTab={props.setFilter}
        label={props.filterLabel}
      />
      <Show when={props.loaded} fallback={<LoadingIndicator />}>
        {props.children}
        <AddButton label={props.addLabel} onClick={props.onAdd} />
      </Show>
      {props.dialog}
    </div>
  );
}
