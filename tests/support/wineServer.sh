#!/bin/sh
# wineServer.sh start|stop STATE: the wine server the Windows suite runs
# against.
#
# start: a persistent server, started with its standard streams closed, and
# the prefix made ready (wineboot -i), before the first test. A server that a
# test started would inherit that test's standard error, as would wine's
# background services, and hold it open: CTest would then wait for the
# test's whole timeout. STATE records that this run started the server.
# stop: stops the server if STATE says this run started it; one that was up
# before (scripts/test's, or one started by hand) is left running.
set -u
state=$2
case $1 in
start)
  rm -f "$state"
  mkdir -p "${WINEPREFIX:-$HOME/.wine}" || exit 1
  while :; do
    wineserver -p </dev/null >/dev/null 2>&1
    case $? in
    0) : >"$state"; break ;;
    2) # One is up. One that ends when its last program does (started by a
       # wine program just run) would leave the tests to start another: wait
       # for it to end; one still up after that is there to stay.
       timeout 5 wineserver -w </dev/null >/dev/null 2>&1 || break ;;
    *) echo "wineserver -p failed" >&2; exit 1 ;;
    esac
  done
  if ! wineboot -i </dev/null >/dev/null 2>&1; then
    echo "wineboot -i failed" >&2
    exit 1
  fi
  ;;
stop)
  if [ -e "$state" ]; then
    rm -f "$state"
    wineserver -k </dev/null >/dev/null 2>&1
  fi
  ;;
*)
  echo "usage: wineServer.sh start|stop STATE" >&2
  exit 2
  ;;
esac
