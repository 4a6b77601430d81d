import type { FeatureFilter } from '../../sheet/features/FeaturesPanel';
import { originFilter } from '../../sheet/features/featuresBlock';

export const falloutFeatureFilters = (): FeatureFilter[] => [originFilter('perks', ['general'])];
