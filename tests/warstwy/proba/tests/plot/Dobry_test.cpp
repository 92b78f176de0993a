// A test source of the checked tree; never built.
