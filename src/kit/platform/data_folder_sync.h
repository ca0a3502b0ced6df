#pragma once
// Keeps the data folder beyond the process where the platform does not do
// it by itself. On the desktop every write is on disk when it returns and
// this does nothing. In the browser the data folder is an in-memory file
// system mirrored to IndexedDB: each durable write (a committed key-value
// store, a replaced data file) asks for a mirror, which the page runs at
// once or, when one is already running, right after it.
namespace kit {

// Called after every write that the desktop build keeps.
void RequestDataFolderSync();

}  // namespace kit
