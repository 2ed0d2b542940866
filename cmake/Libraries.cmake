set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)

add_library(corvana-includes INTERFACE)
target_include_directories(corvana-includes INTERFACE ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)

set(CORVANA_CORE_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <variant> <vector> <QByteArray> <QDateTime> <QEasingCurve> <QHash> <QObject> <QPointer> <QString> <QUrl> <QVariant>)
set(CORVANA_QUICK_HEADERS
    ${CORVANA_CORE_HEADERS} <QAbstractListModel> <QColor> <QImage> <QQmlEngine> <QQuickItem> <QtQml/qqml.h>)

# One precompiled header serves every QML module, so they must all be compiled alike.
add_library(corvana-quick INTERFACE)
target_link_libraries(corvana-quick INTERFACE corvana-includes Qt6::Quick Qt6::QmlPrivate)
file(CONFIGURE OUTPUT generated/empty.cpp CONTENT "// For libraries that have no code of their own.\n")
add_library(corvana-pch OBJECT ${CMAKE_BINARY_DIR}/generated/empty.cpp)
set_target_properties(corvana-pch PROPERTIES AUTOMOC OFF)
target_link_libraries(corvana-pch PRIVATE corvana-quick)
target_precompile_headers(corvana-pch PRIVATE ${CORVANA_QUICK_HEADERS})

# A static library of every source below the current folder, except main.cpp.
function(corvana_library target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # moc runs again when a source changes, but not when a glob finds a new one, so the list is a source too.
    set(list ${CMAKE_BINARY_DIR}/generated/${target}-sources.h)
    file(CONFIGURE OUTPUT ${list} CONTENT "// ${sources}\n")
    add_library(${target} STATIC ${sources} ${list} ${CMAKE_BINARY_DIR}/generated/empty.cpp)
    target_link_libraries(${target} PUBLIC corvana-includes)
endfunction()

# The current folder as the QML module Corvana.<name>. Each feature subfolder compiles as one unit.
function(corvana_module name)
    string(TOLOWER corvana-${name} target)
    corvana_library(${target})
    target_link_libraries(${target} PUBLIC corvana-quick)
    target_precompile_headers(${target} REUSE_FROM corvana-pch)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)

    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/generated/")
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME feature)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${feature})
        # The generated type registration includes headers by their bare names.
        set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
            APPEND PROPERTY INCLUDE_DIRECTORIES ${folder})
    endforeach()

    file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(template IN LISTS templates)
        file(STRINGS ${template} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The modules do not link one another, and without this qmllint would not know a base class from another one.
    foreach(dependency IN LISTS ARGN)
        string(TOLOWER corvana-${dependency} other)
        target_sources(${target} PRIVATE $<TARGET_PROPERTY:${other},INTERFACE_QT_META_TYPES_BUILD_FILE>)
    endforeach()

    list(TRANSFORM ARGN PREPEND Corvana. OUTPUT_VARIABLE dependencies)
    qt_add_qml_module(${target} URI Corvana.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN
        DEPENDENCIES QtQuick ${dependencies} QML_FILES ${templates})

    # Byte code spares the game the parsing, and the bindings and functions that qmlcachegen can translate to C++
    # spare it the interpreter: each panel runs a few hundred of them as it opens.
    get_target_property(byteCode ${target} SOURCES)
    list(FILTER byteCode INCLUDE REGEX "_qml\\.cpp$")
    set_source_files_properties(${byteCode} PROPERTIES UNITY_GROUP bytecode)
endfunction()
