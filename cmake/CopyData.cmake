# Mirrors FILES from FROM into TO. Their top folders are emptied first, so that a level that was
# renamed or removed does not linger in the build.
list(TRANSFORM FILES REPLACE "/.*" "" OUTPUT_VARIABLE folders)
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  file(REMOVE_RECURSE ${TO}/${folder})
  file(COPY ${FROM}/${folder} DESTINATION ${TO})
endforeach()
