# Sourced by the end-to-end scripts of this folder.

# fresh_desk_work DIR: an empty work folder, with the desk's state folder and
# log in it for the programs the script starts.
fresh_desk_work() {
  rm -rf "$1"
  mkdir -p "$1"
  export SIMDESK_STATE_DIR="$1/state"
  export SIMDESK_LOG="$1/log"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
