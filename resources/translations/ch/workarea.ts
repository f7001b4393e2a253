<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>FunctionView</name>
    <message>
        <source>Corvane Files(*.vq)</source>
        <translation>Corvane Files(*.vq)</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>_________________输入联调________________</source>
        <translation>_________________Input Link________________</translation>
    </message>
    <message>
        <source>_________________输出联调________________</source>
        <translation>_________________Output Link________________</translation>
    </message>
</context>
<context>
    <name>HomePageView</name>
    <message>
        <source>设备已连接</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>输入信号源选择</source>
        <translation>Input Source</translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation>Analog Input</translation>
    </message>
    <message>
        <source>信号发生器</source>
        <translation>Signal Generator</translation>
    </message>
    <message>
        <source>USB/RS485 系统控制</source>
        <translation>USB/RS485 System Control</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>防啸叫</source>
        <translation>FBE</translation>
    </message>
    <message>
        <source>压缩器</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>限幅器</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Signal Source</translation>
    </message>
    <message>
        <source>电平</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>白噪声</source>
        <translation>White Noise</translation>
    </message>
    <message>
        <source>粉红噪声</source>
        <translation>Pink Noise</translation>
    </message>
    <message>
        <source>正弦</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>输入A</source>
        <translation>InputA</translation>
    </message>
    <message>
        <source>输入B</source>
        <translation>InputB</translation>
    </message>
    <message>
        <source>输入C</source>
        <translation>InputC</translation>
    </message>
    <message>
        <source>输入D</source>
        <translation>InputD</translation>
    </message>
    <message>
        <source>输出1</source>
        <translation>Output1</translation>
    </message>
    <message>
        <source>输出2</source>
        <translation>Output2</translation>
    </message>
    <message>
        <source>输出3</source>
        <translation>Output3</translation>
    </message>
    <message>
        <source>输出4</source>
        <translation>Output4</translation>
    </message>
    <message>
        <source>输出5</source>
        <translation>Output5</translation>
    </message>
    <message>
        <source>输出6</source>
        <translation>Output6</translation>
    </message>
    <message>
        <source>输出7</source>
        <translation>Output7</translation>
    </message>
    <message>
        <source>输出8</source>
        <translation>Output8</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>存储</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>调用</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>联调</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>_____输入联调_____</source>
        <translation>_____Input Link_____</translation>
    </message>
    <message>
        <source>___________输出联调__________</source>
        <translation>___________Output Link__________</translation>
    </message>
    <message>
        <source>___输入联调___</source>
        <translation>___Input Link___</translation>
    </message>
    <message>
        <source>_________输出联调________</source>
        <translation>_________Output Link________</translation>
    </message>
    <message>
        <source>_输入联调_</source>
        <translation>_Input Link_</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>Open Data</translation>
    </message>
    <message>
        <source>数据保存完成!</source>
        <translation>Data saved!</translation>
    </message>
    <message>
        <source>数据保存中，出现未知错误!</source>
        <translation>An unknown error occurred while saving the data!</translation>
    </message>
    <message>
        <source>调用完成!</source>
        <translation>Load completed!</translation>
    </message>
    <message>
        <source>数据错误，请核对数据!</source>
        <translation>Data error, please check the data!</translation>
    </message>
    <message>
        <source>请先解锁！</source>
        <translation>Please unlock!</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>输入信号源选择</source>
        <translation>Input Source</translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation>Analog Input</translation>
    </message>
    <message>
        <source>信号发生器</source>
        <translation>Signal Generator</translation>
    </message>
    <message>
        <source>Velmora 系统控制</source>
        <translation>Velmora System Control</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>压缩器</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>信号源</source>
        <translation>Signal Source</translation>
    </message>
    <message>
        <source>电平</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>白噪声</source>
        <translation>White Noise</translation>
    </message>
    <message>
        <source>粉红噪声</source>
        <translation>Pink Noise</translation>
    </message>
    <message>
        <source>正弦</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>输入A</source>
        <translation>InputA</translation>
    </message>
    <message>
        <source>输入B</source>
        <translation>InputB</translation>
    </message>
    <message>
        <source>输入C</source>
        <translation>InputC</translation>
    </message>
    <message>
        <source>输入D</source>
        <translation>InputD</translation>
    </message>
    <message>
        <source>输出1</source>
        <translation>Output1</translation>
    </message>
    <message>
        <source>输出2</source>
        <translation>Output2</translation>
    </message>
    <message>
        <source>输出3</source>
        <translation>Output3</translation>
    </message>
    <message>
        <source>输出4</source>
        <translation>Output4</translation>
    </message>
    <message>
        <source>输出5</source>
        <translation>Output5</translation>
    </message>
    <message>
        <source>输出6</source>
        <translation>Output6</translation>
    </message>
    <message>
        <source>输出7</source>
        <translation>Output7</translation>
    </message>
    <message>
        <source>输出8</source>
        <translation>Output8</translation>
    </message>
</context>
</TS>
