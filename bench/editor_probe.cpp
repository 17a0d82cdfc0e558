// The editor as its program starts it, ending after its first paint.
// Usage: bench-editor-probe INSTALLATION_DIRECTORY [ARCHIVE [LEVEL]]

#include "app/start_editor.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    std::string programDirectory = argv[1];
    if (programDirectory.back() != '/')
        programDirectory += '/';
    // The editor sees its own arguments only, as when it is started directly.
    std::vector<char*> editorArguments{argv[0]};
    editorArguments.insert(editorArguments.end(), argv + 2, argv + argc);
    editorArguments.push_back(nullptr);
    return dm::startEditor(argc - 1, editorArguments.data(), programDirectory);
}
