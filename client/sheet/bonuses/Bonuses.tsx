import { createSignal, For, Index, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { localized } from '../../i18n/localized';
import { Button, IconButton } from '../../ui/Button';
import { CrossIcon } from '../../ui/icons';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { Toggle } from '../../ui/Toggle';
import { PlusIcon, TrashIcon } from '../resources/icons';
import {
  type BonusOwner,
  type BonusRecord,
  type BonusValues,
  createBonus,
  isBonus,
  listBonuses,
  readBonuses,
  removeBonus,
  toggleBonus,
} from './api';
import type { BonusConfig, FormulaBonusConfig, ModifierBonusConfig } from './config';
import {
  completeFormulas,
  type FormulaEntry,
  foldRows,
  formulaLines,
  isCompleteRow,
  type ModifierRow,
  modifierLines,
  rowId,
} from './folding';
import { bonusTexts } from './texts';
import '../notes/blocks.css';
import { onKeyChange } from '../keyChange';

export interface BonusesProps {
  owner: BonusOwner;
  config: BonusConfig;
  /** Runs after every change: the service applies enabled bonuses to the derived values. */
  onReloadCharacter: () => unknown;
}

/** A character's (or companion's) switchable sets of modifiers, with the editor for new ones. */
export function Bonuses(props: BonusesProps) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const { renderAlert, renderAlerts } = useNotices();
  const texts = () => localized(bonusTexts, locale());
  const labelsLocale = () => systemLocale(locale(), state.providerLocales, props.owner.provider);
  const targetLabel = (target: string) => {
    const label = Object.hasOwn(props.config.mapping, target) ? props.config.mapping[target] : undefined;
    return label === undefined ? undefined : localized(label, labelsLocale());
  };

  const [bonuses, setBonuses] = createSignal<BonusRecord[]>([]);
  const [formOpen, setFormOpen] = createSignal(false);
  const [name, setName] = createSignal('');
  const [rows, setRows] = createSignal<ModifierRow[]>([]);
  const [formulas, setFormulas] = createSignal<Record<string, FormulaEntry>>({});

  onKeyChange(
    () => `${props.owner.provider}/${props.owner.id}`,
    async (owner) => {
      setBonuses([]);
      const reply = await listBonuses(state.accessToken, props.owner);
      if (owner !== `${props.owner.provider}/${props.owner.id}`) return;
      if (isSuccessReply(reply)) setBonuses(readBonuses(reply.bonuses));
    },
  );

  const openForm = () => {
    if (props.config.form === 'modifiers' && rows().length === 0) setRows([emptyRow()]);
    setFormOpen(true);
  };

  const body = (): { value: BonusValues; dynamic_value?: BonusValues } | null => {
    const config = props.config;
    if (config.form === 'modifiers') {
      return rows().some(isCompleteRow) ? foldRows(rows(), config.groups) : null;
    }
    const value = completeFormulas(formulas());
    return Object.keys(value).length > 0 ? { value } : null;
  };

  const save = async () => {
    const content = body();
    if (content === null) {
      renderAlert(texts().atLeastOne);
      return;
    }
    const reply = await createBonus(state.accessToken, props.owner, { comment: name(), ...content });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setFormOpen(false);
    setName('');
    const created = reply.bonus;
    if (isBonus(created)) setBonuses((list) => [created, ...list]);
    await props.onReloadCharacter();
  };

  const toggle = async (bonus: BonusRecord) => {
    const reply = await toggleBonus(state.accessToken, props.owner, bonus.id, !bonus.enabled);
    if (!isSuccessReply(reply)) return;
    setBonuses((list) =>
      list.map((entry) => (entry.id === bonus.id ? { ...entry, enabled: !bonus.enabled } : entry)),
    );
    await props.onReloadCharacter();
  };

  const remove = async (bonus: BonusRecord) => {
    const reply = await removeBonus(state.accessToken, props.owner, bonus.id);
    if (!isSuccessReply(reply)) return;
    setBonuses((list) => list.filter((entry) => entry.id !== bonus.id));
    await props.onReloadCharacter();
  };

  const lines = (bonus: BonusRecord) => {
    const config = props.config;
    if (config.form === 'formula') return formulaLines(bonus.value, targetLabel);
    const sourceLabel = (variable: string) => {
      const fromTargets = config.sourceLabelFromTargets ? targetLabel(variable) : undefined;
      const item = Object.hasOwn(config.dynamicItems, variable) ? config.dynamicItems[variable] : undefined;
      return fromTargets ?? (item ? localized(item.name, locale()) : variable);
    };
    return modifierLines(bonus, config.groups, targetLabel, sourceLabel);
  };

  return (
    <div class="bonuses">
      <Show
        when={formOpen()}
        fallback={
          <div class="block-list">
            <Button class="wide-button" onClick={openForm}>
              {texts().addModificator}
            </Button>
            <For each={bonuses()}>
              {(bonus) => (
                <section class="block-card bonus">
                  <div class="block-card-head">
                    <h3 class="block-card-title">{bonus.comment}</h3>
                    <IconButton
                      icon={<TrashIcon />}
                      label={texts().removeBonus}
                      onClick={() => remove(bonus)}
                    />
                  </div>
                  <div class="block-card-body">
                    <For each={lines(bonus)}>{(line) => <p class="bonus-line">{line}</p>}</For>
                    <Toggle
                      checked={bonus.enabled}
                      label={bonus.enabled ? texts().active : texts().disabled}
                      onToggle={() => toggle(bonus)}
                    />
                  </div>
                </section>
              )}
            </For>
          </div>
        }
      >
        <div class="block-form bonus-form">
          <Show when={props.config.form === 'formula' ? (props.config as FormulaBonusConfig) : undefined}>
            {(config) => (
              <div class="guide-help bonus-warning" role="note">
                {localized(config().warning, locale())}
              </div>
            )}
          </Show>
          <TextInput label={texts().name} value={name()} onInput={setName} />
          <Show
            when={props.config.form === 'modifiers' ? (props.config as ModifierBonusConfig) : undefined}
            fallback={
              <FormulaEntries
                config={props.config as FormulaBonusConfig}
                entries={formulas()}
                onChange={setFormulas}
                targetLabel={(target) => targetLabel(target) ?? target}
              />
            }
          >
            {(config) => (
              <ModifierRows
                config={config()}
                rows={rows()}
                onChange={setRows}
                targetLabel={(target) => targetLabel(target) ?? target}
              />
            )}
          </Show>
          <div class="block-actions">
            <Button size="small" variant="outlined" onClick={() => setFormOpen(false)}>
              {texts().cancel}
            </Button>
            <Button size="small" busy onClick={save}>
              {texts().save}
            </Button>
          </div>
        </div>
      </Show>
    </div>
  );
}

const emptyRow = (): ModifierRow => ({ id: rowId(), type: 'static', modify: null, value: '' });

function ModifierRows(props: {
  config: ModifierBonusConfig;
  rows: ModifierRow[];
  onChange: (rows: ModifierRow[]) => void;
  targetLabel: (target: string) => string;
}) {
  const { locale } = useLocalization();
  const texts = () => localized(bonusTexts, locale());
  const targets = () =>
    Object.fromEntries(Object.keys(props.config.mapping).map((key) => [key, props.targetLabel(key)]));
  const variables = () =>
    Object.fromEntries(
      Object.entries(props.config.dynamicItems).map(([key, item]) => [key, localized(item.name, locale())]),
    );
  // Rows are told apart by position: two rows may draw the same random id.
  const change = (index: number, row: ModifierRow) =>
    props.onChange(props.rows.map((entry, at) => (at === index ? row : entry)));

  return (
    <div class="block-list bonus-rows">
      <Index each={props.rows}>
        {(row, index) => (
          <div class="block-card bonus-row" data-row={index}>
            <div class="block-row">
              <Select
                label={texts().target}
                items={targets()}
                selectedValue={row().modify}
                onSelect={(key) =>
                  key !== null && change(index, { ...row(), modify: key, type: 'static', value: '' })
                }
              />
              <IconButton
                icon={<CrossIcon />}
                label={texts().removeRow}
                onClick={() => props.onChange(props.rows.filter((_, at) => at !== index))}
              />
            </div>
            <Show when={row().modify}>
              {(target) => (
                <div class="block-row">
                  <Select
                    label={texts().type}
                    items={
                      target() === props.config.proficiencyName
                        ? { static: texts().static }
                        : { static: texts().static, dynamic: texts().dynamic }
                    }
                    selectedValue={row().type}
                    onSelect={(type) =>
                      (type === 'static' || type === 'dynamic') &&
                      change(index, { ...row(), type, value: '' })
                    }
                  />
                  <Show
                    when={row().type === 'dynamic'}
                    fallback={
                      <TextInput
                        label={texts().value}
                        value={row().value}
                        onInput={(value) => change(index, { ...row(), value })}
                      />
                    }
                  >
                    <Select
                      label={texts().value}
                      items={variables()}
                      selectedValue={row().value || null}
                      onSelect={(value) => value !== null && change(index, { ...row(), value })}
                    />
                  </Show>
                </div>
              )}
            </Show>
          </div>
        )}
      </Index>
      <Button size="small" variant="outlined" onClick={() => props.onChange([...props.rows, emptyRow()])}>
        {texts().addBonus}
      </Button>
    </div>
  );
}

function FormulaEntries(props: {
  config: FormulaBonusConfig;
  entries: Record<string, FormulaEntry>;
  onChange: (entries: Record<string, FormulaEntry>) => void;
  targetLabel: (target: string) => string;
}) {
  const { locale } = useLocalization();
  const texts = () => localized(bonusTexts, locale());
  const [pending, setPending] = createSignal<string | null>(null);
  const onlyAdd = (target: string) => props.config.onlyAdd === true || props.config.onlyAdd.includes(target);
  const free = () =>
    Object.fromEntries(
      Object.keys(props.config.mapping)
        .filter((key) => !Object.hasOwn(props.entries, key))
        .map((key) => [key, props.targetLabel(key)]),
    );
  const entry = (target: string): FormulaEntry => props.entries[target] ?? { type: 'add', value: '' };
  const change = (target: string, next: FormulaEntry) => props.onChange({ ...props.entries, [target]: next });
  const hint = (target: string) =>
    props.config.noVariables.includes(target)
      ? texts().noVariables
      : `${texts().allVariables} - ${props.config.variablesList.join(', ')}`;

  return (
    <div class="block-list bonus-formulas">
      <For each={Object.keys(props.entries)}>
        {(target) => (
          <div class="block-card bonus-formula" data-target={target}>
            <div class="block-row">
              <span class="bonus-formula-target">{`${texts().target}: ${props.targetLabel(target)}`}</span>
              <IconButton
                icon={<CrossIcon />}
                label={texts().removeRow}
                onClick={() => {
                  const { [target]: _removed, ...rest } = props.entries;
                  props.onChange(rest);
                }}
              />
            </div>
            <p class="block-hint">{hint(target)}</p>
            <div class="block-row">
              <Select
                label={texts().type}
                items={onlyAdd(target) ? { add: texts().add } : { add: texts().add, set: texts().set }}
                selectedValue={entry(target).type}
                onSelect={(type) =>
                  (type === 'add' || type === 'set') && change(target, { ...entry(target), type })
                }
              />
              <TextInput
                label={texts().value}
                value={entry(target).value}
                onInput={(value) => change(target, { ...entry(target), value })}
              />
            </div>
          </div>
        )}
      </For>
      <div class="block-row">
        <Select label={texts().target} items={free()} selectedValue={pending()} onSelect={setPending} />
        <Show when={pending()}>
          {(target) => (
            <IconButton
              icon={<PlusIcon />}
              label={texts().addTarget}
              onClick={() => {
                change(target(), { type: 'add', value: '' });
                setPending(null);
              }}
            />
          )}
        </Show>
      </div>
    </div>
  );
}
