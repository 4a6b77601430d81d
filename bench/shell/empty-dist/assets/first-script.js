// The shell's side of the start-up benchmark: the first script of the page
// makes one bridge call, which the shell logs when debug logging is on.
window.__TOMEWRIGHT__.invoke('os:platform');
