export default { signIn: "Sign in", characters: "Characters", note: "Персонажи — «листы»", dice: "2d20+5" };
