# Sourced by the fuzz scripts: every fuzz target, by the name before "_fuzz".
FUZZ_TARGETS=(net_readers patch_readers config_readers sprite model skeleton tables scripts patterns)
