#pragma once
// ENGINE_ADDRESS_SANITIZER is defined in builds under AddressSanitizer (GCC or Clang).

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ADDRESS_SANITIZER 1
#endif
#endif
