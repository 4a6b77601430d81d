// Screens of the main bundle (the characters list, the creation forms) reach the tables
// only through these dynamic imports, so each system's data is a chunk of its own that
// a user who never plays that system does not download.
export const loadDndReference = () => import('./dnd/reference');
export const loadPathfinder2Reference = () => import('./pathfinder2/reference');
export const loadDaggerheartReference = () => import('./daggerheart/reference');
export const loadDc20Reference = () => import('./dc20/reference');
export const loadCosmereReference = () => import('./cosmere/reference');
export const loadFalloutReference = () => import('./fallout/reference');
