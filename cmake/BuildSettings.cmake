# The defaults suit development against the local server. A published build sets its own.
set(CORVANA_SERVER_HOST "localhost:18443" CACHE STRING "Host and port of the game server")
set(CORVANA_CLOUD_PASSWORD "localsave" CACHE STRING "Password of the uploaded save")
set(CORVANA_SNAPSHOT_PASSWORD "devsnapshot" CACHE STRING "Password of the local snapshot")
set(CORVANA_SCRAMBLER_KEY "developmentscrambler" CACHE STRING "Key of the payload scrambler, shared with the server")
set(CORVANA_TRANSLATE_URL "https://translate.googleapis.com/" CACHE STRING "Public service that translates the chat")
set(CORVANA_CLOUD_TRANSLATE_URL "https://translation.googleapis.com/" CACHE STRING "Keyed translation service (unused)")
set(CORVANA_CLOUD_TRANSLATE_KEY "YOUR_API_KEY" CACHE STRING "Key of the keyed translation service")
set(CORVANA_AD_UNIT_ID "corvana-rewarded" CACHE STRING "Id of the rewarded ad unit")
set(CORVANA_WEB_CLIENT_ID "corvana-desktop" CACHE STRING "Client id given to the sign-in service")
set(CORVANA_STORE_URL "" CACHE STRING "Address of the game's store page; empty: only log the link")

configure_file(src/platform/BuildSettings.h.in generated/platform/BuildSettings.h @ONLY)

# The local server speaks HTTPS like a real one, with a certificate that only this build trusts.
set(tls ${CMAKE_BINARY_DIR}/tls)
add_custom_command(OUTPUT ${tls}/cert.pem ${tls}/key.pem
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tls}
    COMMAND ${OPENSSL_PROGRAM} req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 -subj /CN=localhost
        -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout ${tls}/key.pem -out ${tls}/cert.pem 2>/dev/null
    COMMENT "Making the certificate for localhost")
add_custom_target(corvana-tls DEPENDS ${tls}/cert.pem ${tls}/key.pem)
