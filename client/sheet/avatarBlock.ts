import type { Component } from 'solid-js';
import { AvatarForm } from './AvatarForm';
import type { BlockDefinition, BlockProps } from './types';

/** The "avatar" tab's content, the same on every sheet. */
export function avatarBlock<Dice>(): BlockDefinition<Dice> {
  return { key: 'Avatar', component: AvatarForm as Component<BlockProps<Dice>> };
}
