# The scripts' library (sourced by every script in scripts/ and every shell
# test), one file per concern:
#   log.sh       messages, die, usage
#   process.sh   pid files, "still ours", stopping a process, running as a user
#   wait.sh      waiting for a condition with a timeout and a reason
#   folders.sh   the folder the servers' users can reach, else one in /tmp
#   ports.sh     whether a port is taken, a free one
#   build.sh     building the programs the demo and the benchmarks run
#   template.sh  configuration files from templates, replaced in one step
#   env.sh       reading another script's KEY=value lines
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$lib/../.." && pwd)
# shellcheck disable=SC2034  # the templates' folder, for the scripts
templates=$root/scripts/templates
source "$lib/log.sh"
source "$lib/process.sh"
source "$lib/wait.sh"
source "$lib/folders.sh"
source "$lib/ports.sh"
source "$lib/build.sh"
source "$lib/template.sh"
source "$lib/env.sh"
