# The programs the demo shop, the cluster and the benchmarks run.
# shellcheck disable=SC2154  # root is set by lib.sh, which sources this file
build_targets=(tesmer health catalogue-import shop-pages)
built_programs=(tesmer.exe health.exe catalogue_import/catalogue-import demo/tools/shop-pages)

# build_programs FOLDER [CMAKE_OPTIONS...]: configures FOLDER (when it is new or
# options are given) and builds the programs there.
build_programs() {
  local build=$1
  shift
  note "building the program and the demo tools in $build"
  if [[ ! -f $build/CMakeCache.txt ]] || (($#)); then
    cmake -S "$root" -B "$build" "$@" >/dev/null || die "cmake could not configure $build"
  fi
  cmake --build "$build" -j "$(nproc)" --target "${build_targets[@]}" >/dev/null ||
    die "the build failed (cmake --build $build shows why)"
}

# check_built FOLDER HINT: dies unless the programs are built in FOLDER.
check_built() {
  local program
  for program in "${built_programs[@]}"; do
    [[ -x $1/$program ]] || die "$1/$program is missing ($2)"
  done
}
