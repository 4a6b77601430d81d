import { isObject, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { LabelledText } from '../../../ui/LabelledText';
import { useCoreTexts } from './texts';
import '../../dnd/dnd.css';
import './core.css';

/** Name, heritage and community, as the service names them. */
export function InfoBlock(props: Pick<BlockProps, 'character'>) {
  const texts = useCoreTexts();
  const names = () => (isObject(props.character.names) ? props.character.names : {});
  return (
    <section class="dnd-block dh-info" aria-label={texts().info}>
      <h2 class="dnd-block-title">{textOf(props.character.name)}</h2>
      <LabelledText label={texts().heritage} text={textOf(names().ancestry_name)} />
      <LabelledText label={texts().community} text={textOf(names().community_name)} />
    </section>
  );
}
