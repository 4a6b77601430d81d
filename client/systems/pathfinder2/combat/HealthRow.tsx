import { createSignal, type JSX } from 'solid-js';
import { Stepper } from '../../../sheet/controls/Stepper';
import { Button } from '../../../ui/Button';
import { StatBlock } from '../../../ui/StatBlock';
import { TextInput } from '../../../ui/TextInput';
import { usePathfinder2CombatTexts } from './texts';
import '../../dnd/dnd.css';
import './combat.css';

export interface HealthRowProps {
  current: number;
  max: number;
  temp: number;
  onHealth: (direction: -1 | 1, amount: string) => void;
  onTemp: (delta: -1 | 1) => void;
  children?: JSX.Element;
}

/** Hit points with damage and healing; the owner decides what an amount does and stores it. */
export function HealthRow(props: HealthRowProps): JSX.Element {
  const texts = usePathfinder2CombatTexts();
  // Kept after a damage or heal: the same hit often lands on several targets in a row.
  const [amount, setAmount] = createSignal('0');
  return (
    <div class="dnd-block pf2-health">
      <StatBlock
        items={[
          { title: texts().health, value: props.current },
          { title: texts().maxHealth, value: props.max },
          {
            title: texts().tempHealth,
            value: (
              <Stepper
                label={texts().tempHealth}
                value={props.temp}
                decreaseDisabled={props.temp <= 0}
                onDecrease={() => props.onTemp(-1)}
                onIncrease={() => props.onTemp(1)}
              />
            ),
          },
        ]}
      />
      <div class="pf2-health-actions">
        <Button variant="outlined" size="small" onClick={() => props.onHealth(-1, amount())}>
          {texts().damage}
        </Button>
        <TextInput
          size="small"
          kind="numeric"
          placeholder={texts().amount}
          value={amount()}
          onInput={setAmount}
        />
        <Button variant="outlined" size="small" onClick={() => props.onHealth(1, amount())}>
          {texts().heal}
        </Button>
      </div>
      {props.children}
    </div>
  );
}
