/*
 * Shows the shared help window, then selects the topic's tab.
 */
#include "mainwindow/HelpTopics.h"
#include "core/WindowHelp.h"

void ShowHelpTopic(int32_t topic) {
    WindowHelp& help = WindowHelp::instance();
    help.show();
    help.TabPanelHelp.setValue(topic);
}
