import { Languages } from '../../../sheet/languages/Languages';
import type { BlockProps } from '../../../sheet/types';
import { pathfinder2Reference } from '../reference';

export function LanguagesBlock(props: BlockProps) {
  return (
    <Languages
      character={props.character}
      defaults={pathfinder2Reference.languages}
      onReplaceCharacter={props.onReplaceCharacter}
    />
  );
}
