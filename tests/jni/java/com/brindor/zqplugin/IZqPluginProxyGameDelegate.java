package com.brindor.zqplugin;

/** How the plug-in calls the game: the operation or reply name, its data, and where the answer goes. */
public interface IZqPluginProxyGameDelegate {
    void callGameMethod(String gameMethod, String encodedData, String nativeCallbackMethod);
}
