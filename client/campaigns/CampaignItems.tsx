import { Show } from 'solid-js';
import { EquipmentPanel } from '../sheet/equipment/EquipmentPanel';
import type { CampaignCharacter, CampaignRecord } from './campaign';
import { campaignItemSettings } from './itemGroups';

/**
 * The campaign's own items (the game master's hidden storage and the shared one), with the
 * catalogue groups of its system; systems without a campaign catalogue show nothing here.
 */
export function CampaignItems(props: { campaign: CampaignRecord; characters: readonly CampaignCharacter[] }) {
  const settings = () => campaignItemSettings(props.campaign.provider);
  return (
    <Show when={settings()}>
      {(chosen) => (
        <EquipmentPanel
          character={props.campaign}
          forCampaign
          characters={props.characters}
          itemFilters={chosen().groups}
          withWeight={chosen().withWeight}
          withPrice={chosen().withWeight}
          // A campaign has no derived values to reload.
          onReloadCharacter={() => undefined}
        />
      )}
    </Show>
  );
}
