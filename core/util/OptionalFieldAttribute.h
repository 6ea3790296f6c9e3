// Run core: a marker for record fields that may be missing from a saved text; nothing reads it.
#pragma once

struct OptionalFieldAttribute {};
