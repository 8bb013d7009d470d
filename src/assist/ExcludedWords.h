#pragma once

// The exclusion list of resources/excluded-words.txt, built into the program.
extern const char* const kExcludedWords;
