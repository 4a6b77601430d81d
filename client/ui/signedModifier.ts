/** A bonus as players write it: "+3", but "0" and "-1" as they are. */
export function signedModifier(value: number): string {
  return value > 0 ? `+${value}` : String(value);
}
