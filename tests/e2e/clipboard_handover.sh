#!/usr/bin/env bash
# The capture text outlives the process on X11: with a clipboard manager
# running, the text set just before the process ends reaches the manager;
# without one the process still ends at once. Either way the text is also on
# standard output.
# Usage: clipboard_handover.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:?usage: clipboard_handover.sh BUILD_DIR}" && pwd)
helpers="$build/tests/e2e/support"
work=$(mktemp -d)
source "$(dirname "$0")/support/x_session.sh"
manager_pid=""

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 "Xvfb" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for 10 "the X server to answer" xdotool getdisplaygeometry

printf 'Cam :0.,0.,0.  \nPnt :0.,0.,0.  \n \nMCr :12.,5.e-002,1.23457e+006  \n \n' >"$work/expected"
{ printf 'ready\nsaved:'; cat "$work/expected"; } >"$work/expected-manager"

"$helpers/clipboard_manager_stub" >"$work/manager.out" &
manager_pid=$!
program_pid=$manager_pid  # cleaned up on any exit
wait_for 10 "the clipboard manager" grep -q ready "$work/manager.out"
timeout 20 "$helpers/clipboard_probe" >"$work/probe.out" || fail "probe exit code $?"
cmp -s "$work/probe.out" "$work/expected" || fail "standard output: $(cat "$work/probe.out")"
wait_for 10 "the clipboard manager to finish" bash -c "! kill -0 $manager_pid"
wait "$manager_pid" || fail "the clipboard manager failed"
manager_pid=""
cmp -s "$work/manager.out" "$work/expected-manager" ||
    fail "the manager kept: $(cat "$work/manager.out")"
echo "ok: the text reached the clipboard manager"

# No manager: nothing to wait for.
timeout 20 "$helpers/clipboard_probe" >"$work/probe.out" || fail "probe exit code $?"
cmp -s "$work/probe.out" "$work/expected" || fail "standard output without a manager"
echo "ok: without a manager the process ends and the text is on standard output"
