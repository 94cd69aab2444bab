# Sourced by fuzz/run-smoke and fuzz/run-long; needs $src (the checkout).
# The seeds of a target, copied into its working corpus.
seed() {
  local name=$1 dir=$2
  mkdir -p "$dir"
  if [ "$name" = tables ]; then
    # The table seeds are files without the group byte: each is seeded once for every group.
    for f in "$src/fuzz/corpus/tables"/*; do
      for g in 0 1 2 3 4 5 6; do { printf "\\x0$g"; cat "$f"; } >"$dir/$(basename "$f")_$g"; done
    done
  elif [ -d "$src/fuzz/corpus/$name" ]; then cp "$src/fuzz/corpus/$name"/* "$dir"/; fi
  local fixtures=$src/tests/fixtures n=0 f
  case $name in
    net_readers) cp "$src/fuzz/corpus/net"/* "$dir"/ ;;
    patch_readers) cp "$src/fuzz/corpus-patch"/* "$dir"/ ;;
    config_readers) cp "$src/fuzz/corpus-config"/* "$dir"/ ;;
    sprite) for f in $(find "$fixtures" -name '*.zqspr'); do cp "$f" "$dir/fixture_$((n++))"; done ;;
    model) for f in $(find "$fixtures" -iname '*.ase'); do cp "$f" "$dir/fixture_$((n++))"; done ;;
    skeleton)
      # Control byte 0: a pack; 1: an atlas; 2: an atlas, NUL, then the skeleton read against it.
      for f in $(find "$fixtures" -name '*.pack'); do { printf '\x00'; cat "$f"; } >"$dir/fixture_$((n++))"; done
      for f in $(find "$fixtures" -name '*.atlas'); do
        { printf '\x01'; cat "$f"; } >"$dir/fixture_$((n++))"
        local json=${f%.atlas}.json
        if [ -f "$json" ]; then { printf '\x02'; cat "$f"; printf '\x00'; cat "$json"; } >"$dir/fixture_$((n++))"; fi
      done ;;
  esac
}

