// Resource ids of the game client.
#pragma once

#define IDI_GAME_ICON 128          // the window icon
#define IDD_GAME_OPTION 175        // the settings dialog
#define IDC_ENABLE_LOOKON 1000     // check box "允许旁观"
#define IDC_ENABLE_SOUND 1002      // check box "允许声音效果"
