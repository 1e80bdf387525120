#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace platform::jni
{

/// Texts across the JNI boundary as UTF-16, so that characters outside the Basic Multilingual Plane
/// survive (JNI's own "UTF" is a modified form that splits them). Bytes that are not UTF-8 and lone
/// surrogates become U+FFFD. Nothing stands for Java's null.
jstring ToJava(JNIEnv& env, const std::optional<std::string>& text);
std::optional<std::string> FromJava(JNIEnv& env, jstring text);

std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);

} // namespace platform::jni
