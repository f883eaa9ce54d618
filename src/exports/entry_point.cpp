// The library's entry point on Windows.
#ifdef _WIN32
#include <windows.h>

// The library keeps nothing for a thread, so it need not hear of new ones.
extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(library);
  return TRUE;
}
#endif
