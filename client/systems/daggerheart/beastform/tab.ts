import type { DiceOperations } from '../../../dice/roller';
import { isObject } from '../../../sheet/record';
import type { BlockDefinition } from '../../../sheet/types';
import { BeastformBlock } from './BeastformBlock';
import { TransformationBlock } from './TransformationBlock';

export const beastformBlock: BlockDefinition<DiceOperations> = {
  key: 'DaggerheartBeastform',
  component: BeastformBlock,
  when: (character) => character.can_have_beastform === true,
};

export const transformationBlock: BlockDefinition<DiceOperations> = {
  key: 'DaggerheartTransformation',
  component: TransformationBlock,
  when: (character) =>
    isObject(character.transformations) && Object.keys(character.transformations).length > 0,
};
