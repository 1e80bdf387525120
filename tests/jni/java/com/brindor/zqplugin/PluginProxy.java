package com.brindor.zqplugin;

/**
 * A test double of the publisher's plug-in. It reports each call it receives, nulls written as "<null>",
 * answers every reply name with the data that came with the call, and can call back from a thread of its
 * own.
 */
public class PluginProxy {
    private IZqPluginProxyGameDelegate game;

    public void setup(IZqPluginProxyGameDelegate game) {
        this.game = game;
    }

    public void callNativeMethod(String nativeMethod, String encodedData, String replyName) throws InterruptedException {
        game.callGameMethod("Test.Received", describe(nativeMethod) + "|" + describe(encodedData) + "|" + describe(replyName), null);
        if ("Test.FromAnotherThread".equals(nativeMethod)) {
            Thread worker = new Thread(() -> game.callGameMethod("Test.Threaded", encodedData, null), "plug-in worker");
            worker.start();
            worker.join();
        }
        if ("Test.Nulls".equals(nativeMethod)) {
            game.callGameMethod("Test.Nulls", null, null);
        }
        if (replyName != null) {
            game.callGameMethod(replyName, encodedData, null);
        }
    }

    private static String describe(String text) {
        return text == null ? "<null>" : text + "(" + text.length() + ")";
    }
}
