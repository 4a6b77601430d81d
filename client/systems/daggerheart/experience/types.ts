/** One experience of a character or a companion; ids are small random numbers and may repeat. */
export interface Experience {
  id: number;
  exp_name: string;
  exp_level: number;
}

/** The stored list, with malformed entries dropped and odd levels read as 0. */
export function experiencesOf(value: unknown): Experience[] {
  if (!Array.isArray(value)) return [];
  const entries: Experience[] = [];
  for (const item of value) {
    if (typeof item !== 'object' || item === null) continue;
    const entry = item as Record<string, unknown>;
    entries.push({
      id: typeof entry.id === 'number' ? entry.id : 0,
      exp_name: typeof entry.exp_name === 'string' ? entry.exp_name : '',
      exp_level: typeof entry.exp_level === 'number' ? entry.exp_level : 0,
    });
  }
  return entries;
}

/** A fresh entry: a random id below 1,000 and the starting level of 2. */
export function newExperience(name: string, random: () => number = Math.random): Experience {
  return { id: Math.floor(random() * 1000), exp_name: name, exp_level: 2 };
}
