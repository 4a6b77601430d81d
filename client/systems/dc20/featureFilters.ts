import type { FeatureFilter } from '../../sheet/features/FeaturesPanel';
import { originFilter } from '../../sheet/features/featuresBlock';

export const dc20FeatureFilters = (): FeatureFilter[] => [
  originFilter('ancestry', ['ancestry']),
  originFilter('class', ['class', 'class_flavor', 'talent']),
  originFilter('subclass', ['subclass', 'subclass_flavor']),
  originFilter('maneuver', ['maneuver']),
];
