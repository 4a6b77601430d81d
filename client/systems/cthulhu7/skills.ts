/** A custom skill's slug: a random whole number from 0 to 999999, drawn again while it is taken. */
export function newSkillSlug(taken: readonly string[], random: () => number = Math.random): string {
  for (;;) {
    const slug = String(Math.floor(random() * 1_000_000));
    if (!taken.includes(slug)) return slug;
  }
}
