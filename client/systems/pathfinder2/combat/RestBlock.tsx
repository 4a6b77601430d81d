import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { numberOf, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { rest } from './api';
import { usePathfinder2CombatTexts } from './texts';

export function RestBlock(props: BlockProps) {
  const texts = usePathfinder2CombatTexts();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();

  const perform = async () => {
    const reply = await rest(state.accessToken, props.character.provider, props.character.id, {
      constitution: numbersOf(props.character.abilities).con ?? 10,
      health_limit: numberOf(numbersOf(props.character.health).max),
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    renderNotice(texts().restCompleted);
  };

  return (
    <section class="dnd-block pf2-rest">
      <p>{texts().restText}</p>
      <div>
        <Button busy onClick={perform}>
          {texts().performRest}
        </Button>
      </div>
    </section>
  );
}
