const dictionaries = { en: () => import("./en-D2xqKmFX.js") };
document.getElementById("root").textContent = "fixture";
export { dictionaries };
