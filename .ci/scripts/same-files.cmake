# cmake -P same-files.cmake -- TREE KIND FILES: passes where the files of
# TREE of the KIND, as it stands now (files.cmake says which), are FILES, a
# list, as they were when CI's project was configured; where they are not,
# configuring it again takes them.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)
list(POP_FRONT arguments tree kind listed)
string(REPLACE "\\;" ";" listed "${listed}")
tree_files(files ${tree} ${kind})
expect_lists("the files to be those of CI's configure, which is to be run again where they are not"
             "in the tree, not configured" files "configured, not in the tree" listed)
