#!/usr/bin/env bash
# The scripts' wait for a server they started (ask_server, await_answer in
# e2e_common.sh): it asks again until the request is answered, stops at once
# when the server has ended, gives up at its deadline, and then says what the
# request said the first and the last time and what the server logged.
# Usage: await_answer_e2e.sh
set -uo pipefail

source "$(dirname "$0")/e2e_common.sh"

# A request refused (status 3, saying which try) until its third try.
count="$work/tries"
refused_twice() {
  local n
  n=$(($(cat "$count" 2>/dev/null || echo 0) + 1))
  echo "$n" >"$count"
  [ "$n" -ge 3 ] || { echo "refused at try $n"; return 3; }
}
await_answer "the third try" 20 "" "" refused_twice 2>"$work/note"
[ "$(cat "$count")" = 3 ] || fail "answered after $(cat "$count") tries, not 3"
# Refused at first, which is noted.
grep -qxF "note: the third try came at try 3; at first: refused_twice (status 3) said: refused at try 1" \
  "$work/note" || fail "the note says: $(cat "$work/note")"

# A server that runs and never answers: both refusals and its log are told.
(echo "server starting" >"$work/server.log" && exec sleep 600) &
server=$!
: >"$count"
never() {
  local n
  n=$(($(cat "$count" 2>/dev/null || echo 0) + 1))
  echo "$n" >"$count"
  echo "busy at try $n" >&2
  return 1
}
ask_server "a request never answered" 2 "$server" "$work/server.log $work/none.log" never &&
  fail "a request never answered counted as answered"
n=$(cat "$count")
[ "$n" -ge 2 ] || fail "gave up after $n tries, before its deadline"
expect_report() {
  [[ $answer_report == *"$1"* ]] || fail "the report lacks '$1': $answer_report"
}
expect_report "waited for a request never answered: no answer within 2s after $n tries"
expect_report "first refusal: never (status 1) said: busy at try 1"
expect_report "last refusal: never (status 1) said: busy at try $n"
expect_report "the server's log $work/server.log: server starting"
expect_report "the server's log $work/none.log: "

# A long log is told by its start and its end.
{ echo "came up"; head -c 100000 /dev/zero | tr '\0' x; echo; echo "last words"; } >"$work/long.log"
ask_server "a long log" 0 "" "$work/long.log" never && fail "a refusal counted as an answer"
expect_report "the server's log $work/long.log: came up"
expect_report "
...
"
[[ $answer_report == *"last words" ]] || fail "the report does not end with the log's end"
[ "${#answer_report}" -lt 5000 ] || fail "the report holds ${#answer_report} characters"

# A server that has ended is not waited for.
kill "$server"
wait "$server" 2>/dev/null
: >"$count"
ask_server "an ended server" 3600 "$server" "" never && fail "an ended server answered"
[ "$(cat "$count")" = 1 ] || fail "an ended server was asked $(cat "$count") times"
expect_report "($server) ended after 1 try"
echo "await_answer: asks again, stops when the server ends, and tells what was said"
