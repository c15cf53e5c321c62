#!/usr/bin/env bash
# Hears the program as a screen-reader user does: runs the jobs of tests/a11y/jobs.txt through the Orca
# screen reader, on a virtual X screen (Xvfb) with a window manager (openbox), in a D-Bus session of its own
# with the accessibility bus. Orca's speech is switched off and its debug log read instead: a job passes
# when Orca spoke each of its phrases, in order.
#
#   tests/a11y/hear.sh PROGRAM [JOB...]       (all jobs when none is named)
#
# With A11Y_SHOW=1 it also prints what Orca said in each job that passed.
#
# Needs xvfb openbox xdotool x11-utils dbus-daemon at-spi2-core orca (./dev a11y installs them).
set -uo pipefail
if [ -z "${HEAR_IN_DBUS:-}" ]; then
  HEAR_IN_DBUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: tests/a11y/hear.sh PROGRAM [JOB...]" >&2; exit 2; }
program=$(realpath "$1"); shift
[ -x "$program" ] || { echo "a11y: no program at $program" >&2; exit 2; }
wanted=("$@")
for tool in Xvfb openbox xdotool xprop orca /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "a11y: $tool is missing (./dev a11y installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
helpers=()
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  for p in "${helpers[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  if [ -n "${A11Y_KEEP:-}" ]; then echo "a11y: logs kept in $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

# What Orca has spoken so far, one utterance a line.
speech() {
  grep -a 'SPEECH OUTPUT:' "$work/orca.log" 2>/dev/null | sed -E "s/^.*SPEECH OUTPUT: '(.*)' ?\{.*$/\1/"
}
spoken() { speech | wc -l; }

logged() { wc -l < "$work/orca.log"; }

# Waits until Orca has said nothing new for 1.5 s (with "log", until it has logged nothing new), at most
# `limit` seconds.
wait_until_quiet() { # limit [log]
  local limit=$1 count=spoken last=-1 now quiet=0 waited=0
  [ "${2:-}" = log ] && count=logged
  while [ "$waited" -lt $((limit * 4)) ]; do
    now=$($count)
    if [ "$now" -eq "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    [ "$quiet" -ge 6 ] && return 0
    last=$now
    sleep 0.25
    waited=$((waited + 1))
  done
}

# The virtual screen on a free display, its window manager, the accessibility bus and Orca. Orca speaks
# in English whatever the program's language, so that its own words ("document") are the same in every job.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
helpers+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "a11y: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
openbox >"$work/openbox.out" 2>&1 &
helpers+=($!)
# The window manager is ready once it names itself on the screen's root window.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
helpers+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
HOME=$work LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= /usr/bin/python3 "$here/orca_logged.py" -d speech \
  --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
helpers+=($!)
for _ in $(seq 1 120); do
  grep -aq 'Screen reader on' "$work/orca.log" 2>/dev/null && break
  sleep 0.25
done
grep -aq 'Screen reader on' "$work/orca.log" 2>/dev/null ||
  { echo "a11y: Orca did not start within 30 s" >&2; exit 1; }
wait_until_quiet 15 log # Orca registers its listeners after it says it is on

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

# Runs one job; prints "ok" or what was missing and what Orca said instead. Returns 1 when it failed.
run_job() { # name locale steps phrases
  local name=$1 locale=$2 steps=$3 phrases=$4
  local before from step heard rest phrase ended=0 status=0 problem=""
  local -a step_list phrase_list
  read -ra step_list <<< "$steps"
  [ "$steps" = "-" ] && step_list=()
  IFS=';' read -ra phrase_list <<< "$phrases"

  before=$(spoken)
  local win="" attempt
  # The start: Orca speaks the window and the box that has the focus. A program that started while the
  # accessibility bus was busy is sometimes not heard at all; it is started once more before the job fails.
  for attempt in 1 2; do
    env LANG="$locale" LC_ALL="$locale" LANGUAGE= QT_QPA_PLATFORM=xcb "$program" >"$work/$name.out" 2>&1 &
    app=$!
    win=""
    for _ in $(seq 1 100); do
      win=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)
      [ -n "$win" ] && break
      sleep 0.2
    done
    [ -z "$win" ] && break
    # The window that appears is the active one, as on a desktop: the keys go to it.
    xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus "$win" >/dev/null 2>&1
    for _ in $(seq 1 80); do [ "$(spoken)" -gt "$before" ] && break; sleep 0.25; done
    [ "$(spoken)" -gt "$before" ] && break
    if [ "$attempt" -eq 1 ]; then
      echo "        $name: Orca heard nothing of the program's start; starting it again"
      kill "$app" 2>/dev/null
      wait "$app" 2>/dev/null
      app=""
    fi
  done
  if [ -z "$win" ]; then
    problem="no window of the program appeared within 20 s"
  else
    wait_until_quiet 20
    from=$(spoken)
    [ ${#step_list[@]} -eq 0 ] && from=$before
    for step in "${step_list[@]}"; do
      case $step in
        type:*) xdotool type --delay 80 "${step#type:}" ;;
        *) xdotool key "$step" ;;
      esac
      sleep 0.3
      wait_until_quiet 10
    done
    heard=$(speech | tail -n +$((from + 1)))
    rest=$heard
    for phrase in "${phrase_list[@]}"; do
      phrase=$(trim "$phrase")
      if [ "$phrase" = "(ends)" ]; then
        for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || { ended=1; break; }; sleep 0.1; done
        if [ "$ended" -eq 0 ]; then problem="the program did not end"; break; fi
        wait "$app"; status=$?
        app=""
        if [ "$status" -ne 0 ]; then problem="the program ended with status $status"; break; fi
        continue
      fi
      if [[ $rest != *"$phrase"* ]]; then
        problem="Orca did not say \"$phrase\""
        break
      fi
      rest=${rest#*"$phrase"}
    done
  fi
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=""
  fi
  if [ -z "$problem" ]; then
    echo "ok      $name"
    if [ -n "${A11Y_SHOW:-}" ] && [ -n "${heard:-}" ]; then sed 's/^/          /' <<< "$heard"; fi
    return 0
  fi
  echo "FAILED  $name ($locale; steps: $steps): $problem. Orca said:"
  if [ -n "${heard:-}" ]; then sed 's/^/          /' <<< "$heard"; else echo "          (nothing)"; fi
  return 1
}

failed=()
ran=0
while IFS='|' read -r -u 4 name locale steps phrases; do
  name=$(trim "$name")
  [ -z "$name" ] && continue
  [[ $name == \#* ]] && continue
  if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $name "* ]]; then continue; fi
  ran=$((ran + 1))
  run_job "$name" "$(trim "$locale")" "$(trim "$steps")" "$(trim "$phrases")" || failed+=("$name")
done 4< "$here/jobs.txt"

if [ "$ran" -eq 0 ]; then
  echo "a11y: no job named ${wanted[*]} in tests/a11y/jobs.txt" >&2
  exit 2
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "a11y: ${#failed[@]} of $ran jobs FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "a11y: all $ran jobs heard as expected"
