import {
  type CompanionAddress,
  changeCompanion,
  createCompanion,
  loadCompanion,
} from '../../../sheet/companion/api';

export { changeCompanion, createCompanion, loadCompanion };

/** A Daggerheart character's companion: the shared companion endpoints under this system. */
export const companionAddress = (characterId: string | number): CompanionAddress => ({
  provider: 'daggerheart',
  characterId,
  segment: 'companions',
});

/** The member every companion reply carries the record in. */
export const companionMember = 'companion';
