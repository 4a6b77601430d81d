#!/bin/sh
# Launched by WebKitWebDriver in place of the shell. The driver owns the process
# it starts and may kill it when the session ends, so the shell runs in a
# subshell that outlives this script and records the shell's exit status in
# $TOMEWRIGHT_EXIT_STATUS_FILE (and its pid beside it, for clean-up).
: "${TOMEWRIGHT_BINARY:?}" "${TOMEWRIGHT_EXIT_STATUS_FILE:?}"
(
  "$TOMEWRIGHT_BINARY" "$@" &
  echo $! >"$TOMEWRIGHT_EXIT_STATUS_FILE.pid"
  wait $!
  echo $? >"$TOMEWRIGHT_EXIT_STATUS_FILE.tmp"
  mv "$TOMEWRIGHT_EXIT_STATUS_FILE.tmp" "$TOMEWRIGHT_EXIT_STATUS_FILE"
) &
wait $!
